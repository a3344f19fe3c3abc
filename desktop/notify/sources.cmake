target_sources(minaresaat_desktop PRIVATE
    notify/frmSysTray.cpp
    notify/GeciciBildirimler.cpp
    notify/modMp3Play.cpp
)
