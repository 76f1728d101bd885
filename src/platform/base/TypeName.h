// A type's name as a reader writes it, for log lines: "MoveCtrl", not the
// compiler's mangled "8MoveCtrl".
//
//   log.Write("error in " + ReadableTypeName(typeid(component)) + ".Update");
#pragma once

#include <string>
#include <typeinfo>

std::string ReadableTypeName(const std::type_info& type);
