minaresaat_bench(bench_web bench_web.cpp)
# The download runs against the fake service of the tests, so it is built with them.
if(TARGET minaresaat_testsupport)
    minaresaat_bench(bench_download bench_download.cpp)
    target_link_libraries(bench_download PRIVATE minaresaat_testsupport)
endif()
