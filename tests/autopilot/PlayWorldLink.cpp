// The driving tests' small main scene, shared with the play tests.
#include "../play/PlayWorld.cpp"
