# Copies the page and the content into the site folder and lists every content file in
# content/files.json, which the page reads first: scene files go into the module's file system,
# pictures and sounds are fetched by the page itself.
#   cmake -DSOURCE=<repo> -DSITE=<site folder> -P assemble_site.cmake
# The page's script is page.js and the modules beside it: every .js file of apps/web.
file(GLOB scripts ${SOURCE}/apps/web/*.js)
file(COPY ${SOURCE}/apps/web/index.html ${SOURCE}/apps/web/page.css ${scripts} DESTINATION ${SITE})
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
