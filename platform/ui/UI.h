#pragma once

// The declarative UI framework: views, modifiers and values.
#include "environment/EnvironmentValues.h"
#include "geometry/Geometry.h"
#include "values/Alignment.h"
#include "values/Color.h"
#include "values/Font.h"
#include "values/ShapeStyle.h"
#include "values/StrokeStyle.h"
#include "view/Text.h"
#include "view/View.h"
