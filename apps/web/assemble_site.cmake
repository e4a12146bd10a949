# Stages the page's sources and the content beside the module, for publish_site.mjs to publish
# under hashed names: the page, its modules, style, service worker, manifest and icons, and a copy
# of content/ (publish_site.mjs leaves out what the page never asks for).
#   cmake -DSOURCE=<repo> -DSTAGE=<stage folder> -P assemble_site.cmake
# The page's scripts are page.js and the modules beside it (and the worker): every .js file.
file(GLOB scripts ${SOURCE}/apps/web/*.js)
file(GLOB staged_scripts ${STAGE}/*.js)
if(staged_scripts)
  file(REMOVE ${staged_scripts}) # a script gone from apps/web is gone from the site too
endif()
file(COPY ${SOURCE}/apps/web/index.html ${SOURCE}/apps/web/page.css ${SOURCE}/apps/web/app.webmanifest
     ${scripts} DESTINATION ${STAGE})
file(REMOVE_RECURSE ${STAGE}/icons ${STAGE}/content)
file(COPY ${SOURCE}/apps/web/icons/ DESTINATION ${STAGE}/icons)
file(COPY ${SOURCE}/content/ DESTINATION ${STAGE}/content)
file(TOUCH ${STAGE}/index.html)
