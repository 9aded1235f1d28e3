#pragma once
// The designer's name and version as every start-up text shows them.

constexpr const char *VexloVersionText = "1.31 / release a";
constexpr const char *VexloTitle = "Vexlo 1.31 / release a"; // name and version
