minaresaat_test(test_download download_test.cpp ulkesehir_test.cpp)
