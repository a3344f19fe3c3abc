target_sources(minaresaat_core PRIVATE
    web/modHTML2Text.cpp
)
