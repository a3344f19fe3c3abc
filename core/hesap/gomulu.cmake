# Turns a text file into a C++ source holding it as one string, so that the program carries
# the file without reading it at run time.
#   cmake -DGIRDI=FILE -DCIKTI=FILE.cpp -DAD=kName -P gomulu.cmake
file(READ "${GIRDI}" metin)
file(WRITE "${CIKTI}"
    "// Generated from ${GIRDI}; do not edit.\n"
    "namespace ms {\n"
    "extern const char ${AD}[];\n"
    "const char ${AD}[] = R\"gomulu(${metin})gomulu\";\n"
    "}  // namespace ms\n")
