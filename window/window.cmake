# The program with its window: freeglut, GLEW, OpenGL and FreeType, and the built-in 8 x 16
# font generated at build time from console fonts of the system.
find_package(OpenGL REQUIRED)
find_package(GLUT REQUIRED)
find_package(GLEW REQUIRED)
find_package(Freetype REQUIRED)
find_package(ZLIB REQUIRED)

# Lat15 first; the full Greek VGA font for the symbols and Greek letters that Lat15 lacks.
set(BUILTIN_FONT_PSF
    /usr/share/consolefonts/Lat15-VGA16.psf.gz
    /usr/share/consolefonts/FullGreek-VGA16.psf.gz
    CACHE STRING "8 x 16 PSF console fonts the built-in font is taken from, in order")

add_executable(font_gen window/font_gen.cpp window/cp437.cpp)
target_include_directories(font_gen PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(font_gen PRIVATE ZLIB::ZLIB)

set(BUILTIN_FONT_CPP ${CMAKE_BINARY_DIR}/generated/builtin_font.cpp)
add_custom_command(
    OUTPUT ${BUILTIN_FONT_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND font_gen ${BUILTIN_FONT_CPP} ${BUILTIN_FONT_PSF}
    DEPENDS font_gen ${BUILTIN_FONT_PSF}
    COMMENT "Generating the built-in 8 x 16 font"
    VERBATIM)

add_executable(combat_assistant
    app/main.cpp
    window/bridge.cpp
    window/cp437.cpp
    window/error_box.cpp
    window/font.cpp
    window/glut_window.cpp
    window/keyboard.cpp
    window/render.cpp
    ${BUILTIN_FONT_CPP})
target_include_directories(combat_assistant PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(combat_assistant PRIVATE combat GLUT::GLUT GLEW::GLEW OpenGL::GL Freetype::Freetype)
