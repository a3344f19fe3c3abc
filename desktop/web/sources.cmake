target_sources(minaresaat_desktop PRIVATE
    web/frmUlkeSehir.cpp
    web/frmUlkeSehir.ui
)
