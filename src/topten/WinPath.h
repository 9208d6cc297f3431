#pragma once
// Paths on Windows: the list's code keeps them in UTF-8, Win32 takes UTF-16.
#include <string>

std::wstring WidePath(const std::string& Path);
std::string Utf8Path(const std::wstring& Path);
// The folder of a path (without its last separator, "\" or "/") and the name in it.
std::string FolderOf(const std::string& Path);
std::string NameOf(const std::string& Path);
