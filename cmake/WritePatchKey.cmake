# cmake -DKEY_FILE=<public key hex file> | -DKEY_HEX=<hex> -DTEMPLATE=<.cpp.in> -DOUTPUT=<.cpp> -P WritePatchKey.cmake
# Writes the source that compiles the hot-fix patch public key into the game.
if(DEFINED KEY_FILE AND NOT KEY_FILE STREQUAL "")
    file(READ "${KEY_FILE}" HOTEL_PATCH_KEY_HEX)
    string(STRIP "${HOTEL_PATCH_KEY_HEX}" HOTEL_PATCH_KEY_HEX)
else()
    set(HOTEL_PATCH_KEY_HEX "${KEY_HEX}")
endif()
if(NOT HOTEL_PATCH_KEY_HEX MATCHES "^([0-9a-fA-F][0-9a-fA-F])*$")
    message(FATAL_ERROR "the hot-fix patch key is not hex text: ${HOTEL_PATCH_KEY_HEX}")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
