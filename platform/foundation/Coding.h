#pragma once

// Codable-like decoding and encoding.
#include "Decoding.h"
#include "Encoding.h"
