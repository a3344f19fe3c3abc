minaresaat_bench(bench_web bench_web.cpp)
