#pragma once
// The full JSON library, for the files that read and write records and catalogues. Everything else
// includes platform/Json.h only.
#include "platform/Json.h"

#include <nlohmann/json.hpp>
