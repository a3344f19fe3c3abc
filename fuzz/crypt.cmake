minaresaat_fuzz(fuzz_crypt fuzz_crypt.cpp)
