/*
 * Lets scripts keep and look up login records. The LoginRecord functions are called on the class
 * itself, while LoginRecord.Data describes a single record that scripts can also create and fill
 * in.
 */
#include "binding/binding.h"
#include "net/login/login_record.h"

using namespace engine;

namespace {

void BindLoginRecord(script::Module& module) {
    module.Class<LoginRecord>("LoginRecord")
        .Constructor<>()
        .Function("UpdateInfo", LoginRecord::UpdateInfo)
        .Function("GetRecord", LoginRecord::GetRecord)
        .Function("GetAllRecord", LoginRecord::GetAllRecord)
        .Function("GetFromServer", LoginRecord::GetFromServer)
        .StaticProperty("LastUserACCID", LoginRecord::LastUserACCID);

    using Data = LoginRecord::Data;
    module.Class<Data>("LoginRecord.Data")
        .Constructor<>()
        .Method("SetData", &Data::SetData)
        .Method("ToString", &Data::ToString)
        .Field("zone", &Data::zone)
        .Field("level", &Data::level)
        .Field("id", &Data::id)
        .Field("nickname", &Data::nickname)
        .Field("timestamp", &Data::timestamp)
        .Field("accid", &Data::accid);

    using Record = std::shared_ptr<Data>;
    // The elements are shared pointers, so a list and the callbacks that search, visit or sort it
    // refer to the same Data objects. A script that changes a record inside a callback changes it
    // for every holder.
    module.ListOf<Record>("List_LoginRecord_Data");
    module.Library("Runtime")
        .Delegate<Callback<bool(Record)>>("Predicate_LoginRecord_Data")
        .Delegate<Action<Record>>("Action_LoginRecord_Data")
        .Delegate<Callback<int(Record, Record)>>("Comparison_LoginRecord_Data");
}

const RegisterBinding kLoginRecordBinding(BindLoginRecord);

}  // namespace
