target_sources(minaresaat_core PRIVATE
    data/clsCrypt.cpp
    data/Rc2.cpp
)
