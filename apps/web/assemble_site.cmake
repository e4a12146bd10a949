# Copies the page and the content into the site folder and lists every content file in
# content/files.json, which the page reads first: scene files go into the module's file system,
# pictures and sounds are fetched by the page itself.
#   cmake -DSOURCE=<repo> -DSITE=<site folder> -P assemble_site.cmake
foreach(page index.html page.js page.css)
  file(COPY ${SOURCE}/apps/web/${page} DESTINATION ${SITE})
endforeach()
file(REMOVE_RECURSE ${SITE}/content)
file(COPY ${SOURCE}/content/ DESTINATION ${SITE}/content)
file(GLOB_RECURSE files RELATIVE ${SITE}/content ${SITE}/content/*)
list(SORT files)
set(json "{\"files\": [")
set(separator "")
foreach(file ${files})
  string(APPEND json "${separator}\n  \"${file}\"")
  set(separator ",")
endforeach()
string(APPEND json "\n]}\n")
file(WRITE ${SITE}/content/files.json "${json}")
