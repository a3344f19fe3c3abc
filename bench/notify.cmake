minaresaat_bench(bench_notify bench_notify.cpp)
