# cmake -DVSTUP=PAGE -DVYSTUP=COPY -P stranka.cmake: a page of the guide as the guide's folder
# holds it. The repository's README is the guide's page repository.md there, and its links to
# docs/ lead to the pages beside it.
file(READ ${VSTUP} text)
string(REPLACE "](../README.md)" "](repository.md)" text "${text}")
string(REPLACE "](docs/" "](" text "${text}")
file(WRITE ${VYSTUP} "${text}")
