minaresaat_test(test_http http_test.cpp)
