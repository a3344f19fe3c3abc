minaresaat_bench(bench_schedule bench_schedule.cpp ${PROJECT_SOURCE_DIR}/tests/support/TimesText.cpp)
target_include_directories(bench_schedule PRIVATE ${PROJECT_SOURCE_DIR}/tests)
