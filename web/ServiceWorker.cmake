# Writes SITE/sw.js from TEMPLATE: the files it caches (FILES, in SITE), and
# a version made of their contents, so every new build gets a new cache.
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(quoted "'./'")
foreach(file ${FILES})
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${digest}")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 VERSION)
set(FILES "${quoted}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
