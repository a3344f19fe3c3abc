minaresaat_test(test_crypt crypt_test.cpp)
