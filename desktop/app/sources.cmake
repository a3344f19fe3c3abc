target_sources(minaresaat_desktop PRIVATE
    app/frmMain.cpp
    app/frmMain.ui
    app/Metin.cpp
    app/modRemoveMenu.cpp
    app/Uygulama.cpp
)
