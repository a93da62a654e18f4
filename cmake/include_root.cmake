# calculo_include_root(TARGET SCOPE FOLDER...): gives TARGET an include root of its own that holds
# only the FOLDERs (paths below the source root, linked there from the build tree). Its users
# include its headers as "FOLDER/name.hpp" and reach nothing else of the tree through it.
function(calculo_include_root target scope)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
