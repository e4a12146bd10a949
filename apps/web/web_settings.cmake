# Settings of the web build, read by the top CMakeLists.txt under emscripten before any target.
# One exception policy for all code: WebAssembly exceptions, since nlohmann's parser throws on bad
# scene files and the engine catches what a component throws; every current browser runs them.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The smallest module a phone has to fetch: size over speed everywhere, and link-time optimisation
# so that what the page never calls (the runner's file store, the desktop browser) is left out.
add_compile_options(-Oz -flto)
add_link_options(-Oz -flto)

# nlohmann's JSON library is header only: the host's copy serves, but only its own folder may be on
# the include path, so that none of the host's system headers reach the WebAssembly build.
find_path(ESCAPE_HOST_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH REQUIRED)
set(ESCAPE_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${ESCAPE_WEB_HEADERS})
file(CREATE_LINK ${ESCAPE_HOST_NLOHMANN_DIR}/nlohmann ${ESCAPE_WEB_HEADERS}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${ESCAPE_WEB_HEADERS})
