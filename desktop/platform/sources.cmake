target_sources(minaresaat_desktop PRIVATE
    platform/Kaynaklar.cpp
    platform/QtEventPump.cpp
    platform/QtMessageBox.cpp
    platform/TekOrnek.cpp
    platform/UnixSinyalleri.cpp
)
