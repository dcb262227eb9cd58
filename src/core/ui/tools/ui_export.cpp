/*
 * Registers the component under its name and describes its fields by name, with the entries of the
 * exported list described the same way.
 */
#include "core/ui/tools/ui_export.h"

namespace {

const RegisterComponent<UIExport> kUIExportType("UIExport");

}  // namespace

void UIExport::ExportInfo::Describe(Fields<ExportInfo>& fields) {
    fields.Add("obj", &ExportInfo::obj).Add("name", &ExportInfo::name).Add("type", &ExportInfo::type);
}

void UIExport::Describe(Fields<UIExport>& fields) {
    fields.Add("exportGameobject", &UIExport::exportGameobject).Add("exportPath", &UIExport::exportPath);
}
