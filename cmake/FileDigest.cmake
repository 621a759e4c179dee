# cmake -DFILE=<file> -DDIGEST=<digest> -DSTAMP=<stamp> -P cmake/FileDigest.cmake: writes the file's content hash
# into the digest only when it differs from the one there, and touches the stamp. A step that depends on the digest,
# a byproduct (which ninja looks at again after the step ran), runs when the file's bytes changed, not whenever the
# file was written again.
include(${CMAKE_CURRENT_LIST_DIR}/PchInputs.cmake)
file(SHA1 ${FILE} hash)
lumo_pch_write_changed(${DIGEST} "${hash}\n")
file(TOUCH ${STAMP})
