minaresaat_bench(bench_crypt bench_crypt.cpp)
