target_sources(minaresaat_core PRIVATE
    web/clsHTTPClass.cpp
    web/CurlKutuphanesi.cpp
    web/HTTPClass.cpp
    web/HttpCommon.cpp
    web/HttpTransfer.cpp
    web/Servis.cpp
)
