target_sources(minaresaat_desktop PRIVATE
    misc/Autostart.cpp
    misc/frmAbout.cpp
    misc/frmAbout.ui
)
