# Copies the named files of the engine's media from FROM to TO, unpacking the ones Debian ships
# gzipped. The scene file names its media "../../media/..." for the engine's own tree; here the
# examples sit one folder down from it, so those names become "../media/...".
file(MAKE_DIRECTORY ${TO})
foreach(name ${FILES})
  if(EXISTS ${FROM}/${name})
    file(COPY ${FROM}/${name} DESTINATION ${TO})
  elseif(EXISTS ${FROM}/${name}.gz)
    execute_process(COMMAND gzip -dc ${FROM}/${name}.gz OUTPUT_FILE ${TO}/${name}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot unpack ${FROM}/${name}.gz")
    endif()
  else()
    message(FATAL_ERROR "${FROM}/${name} is missing: install libirrlicht-doc")
  endif()
endforeach()
if(EXISTS ${TO}/example.irr)
  execute_process(COMMAND iconv -f UTF-16 -t UTF-8 ${TO}/example.irr OUTPUT_VARIABLE scene
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot read ${TO}/example.irr")
  endif()
  string(REPLACE "../../media/" "../media/" scene "${scene}")
  string(REPLACE "encoding=\"UTF-16\"" "encoding=\"UTF-8\"" scene "${scene}")
  file(WRITE ${TO}/example.irr "${scene}")
endif()
