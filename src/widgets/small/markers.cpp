/*
 * Registers three components under the names given here; they bring no code of their own.
 */
#include "widgets/small/markers.h"

namespace {

const RegisterComponent<HighLightHelper> kHighLightHelperType("HighLightHelper");
const RegisterComponent<BackPackItemSaleSelect> kSaleSelectType("BackPackItemSaleSelect");
const RegisterComponent<MatExcept> kMatExceptType("MatExcept");

}  // namespace
