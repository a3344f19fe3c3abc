minaresaat_fuzz(fuzz_ini fuzz_ini.cpp)
