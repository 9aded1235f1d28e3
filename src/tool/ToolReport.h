#pragma once
// How vexlo-tool reports: what the designer shows in message boxes goes to
// standard error, one message a line (code page 437 turned into UTF-8),
// and is counted, so that a subcommand can end with exit code 1 when
// anything was reported.
#include <string>

// Replaces the report routines with the tool's and sets the count to 0.
void InstallToolReports();
// How many messages were reported since InstallToolReports.
int ToolReportCount();
// The exit code of a subcommand that succeeded: 0 when nothing was
// reported, else 1.
int ToolExitCode();
