# SPDX-License-Identifier: MIT
# cordalia_web_site()
#     Makes <build>/site: a folder any static web server serves as it is,
#     with each program's page (<program>.html, its style sheet and module,
#     for every program cordalia_front_end_program made) and index.html,
#     which opens the one that fits the browser's window.
#     The folder is CORDALIA_SITE_DIR (cmake/web_build.cmake).
function(cordalia_web_site)
    get_property(programs GLOBAL PROPERTY CORDALIA_WEB_PROGRAMS)
    set(source "${PROJECT_SOURCE_DIR}/window/web/site")
    set(shared index.html index.css index.js page.css page.js plot_drawing.js worker.js)
    set(outputs)
    set(commands)
    foreach(file IN LISTS shared)
        list(APPEND outputs "${CORDALIA_SITE_DIR}/${file}")
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy "${source}/${file}" "${CORDALIA_SITE_DIR}/${file}")
    endforeach()
    # The layout page_shell lays each page out by, as the entry points hand
    # theirs to RunProgram.
    set(layout_cordalia-1024 large)
    set(layout_cordalia-800 compact)
    foreach(program IN LISTS programs)
        list(APPEND outputs "${CORDALIA_SITE_DIR}/${program}.html" "${CORDALIA_SITE_DIR}/${program}.css"
             "${CORDALIA_SITE_DIR}/${program}.js" "${CORDALIA_SITE_DIR}/${program}.wasm")
        list(APPEND commands
             COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:cordalia_page_shell> ${program}
                     ${layout_${program}} "${CORDALIA_SITE_DIR}/${program}.html" "${CORDALIA_SITE_DIR}/${program}.css"
             COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> "${CORDALIA_SITE_DIR}/${program}.js"
             COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${program}>/${program}.wasm
                     "${CORDALIA_SITE_DIR}/${program}.wasm")
    endforeach()
    list(TRANSFORM shared PREPEND "${source}/" OUTPUT_VARIABLE shared_sources)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CORDALIA_SITE_DIR}"
        ${commands}
        DEPENDS ${shared_sources} cordalia_page_shell ${programs}
        COMMENT "Making the site in ${CORDALIA_SITE_DIR}"
        VERBATIM)
    add_custom_target(cordalia_site ALL DEPENDS ${outputs})
endfunction()
