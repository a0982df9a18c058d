// The level report's parts under test, compiled from the tool's sources.
#include "../../tools/levelreport/LevelStats.cpp"
#include "../../tools/levelreport/TrialResult.cpp"
#include "../../tools/levelreport/WorkerPool.cpp"
#include "../../tools/levelreport/SavePreparer.cpp"
#include "../../tools/levelreport/TrialRunner.cpp"
#include "../../tools/levelreport/CarAffordability.cpp"
#include "../../tools/levelreport/CurveTargets.cpp"
#include "../../tools/levelreport/TriesTable.cpp"
