minaresaat_fuzz(fuzz_html2text fuzz_html2text.cpp)
target_include_directories(fuzz_html2text PRIVATE ${PROJECT_SOURCE_DIR}/tests/web)
minaresaat_fuzz(fuzz_ayikla fuzz_ayikla.cpp)
