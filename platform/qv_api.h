// The stand-in CAM host's interface to its plug-ins: the operation and group
// lists, the tool table and the toolpath-record reader, as the plug-in calls
// them. All of it reads the one process-wide host session (session.h), which
// the host program fills from a job before it runs a plug-in.
//
// Every call is total: a missing operation, group or tool gives null, a zero
// found flag or a zero success flag, never a crash.
#pragma once

#include <stdint.h>

#include <vector>

#include "platform/record_fields.h"

// A list of records looked up by position.
template <class Key, class Record, class RecordRef>
class TpMemLookupList {
public:
    int32_t GetSize() const { return static_cast<int32_t>(items_.size()); }
    // The record at a 0-based position; the position must lie below GetSize().
    Record& operator[](int32_t i) { return items_[static_cast<size_t>(i)]; }
    const Record& operator[](int32_t i) const { return items_[static_cast<size_t>(i)]; }

    void Add(RecordRef r) { items_.push_back(r); }
    void RemoveAll() { items_.clear(); }

private:
    std::vector<Record> items_;
};

class TpOpList : public TpMemLookupList<int32_t, operation, const operation&> {};
class TpPartOpList : public TpOpList {};

class QV_API TpOpMgr {
public:
    // The host's list of machining operations, in their order.
    TpPartOpList& GetMainOpList();
};

class QV_API TpGrpList {
public:
    // The group of an id; null when there is none.
    _op_group* GroupByID(int32_t id);
    // The root machine group above the group of an id; null when the group
    // or its machine group is missing.
    _op_group* RetrieveRootMachineGroup(int32_t id);
};

class QV_API TpGrpMgr {
public:
    TpGrpList& GetMainGrpList();
};

struct db_list_ent_type;

extern QV_API TpOpMgr TpMainOpMgr;
extern QV_API TpGrpMgr TpMainGrpMgr;

// Fills `info` for the operation of an id; false (and `info` zeroed) when the
// list holds no such operation.
QV_API bool op_info(int32_t id, TpOpList& list, op_information& info);
// Writes the operation's description, cut to size - 1 bytes and terminated.
QV_API void op_make_description(const operation* op, int32_t flags, char* buffer, int32_t size);
// Nonzero when the host measures in inches.
QV_API char IsEnglish();
// Transforms a point of three float64 in place: p' = (X.p, Y.p, Z.p) + t,
// with the axes and translation of the twelve float64 of `matrix`.
QV_API void xform_pt(double* point, const double* matrix);
// The toolpath-record reader. Mode 2 places the reader at the first record
// of the operation `op_id`, or at the end when it has none (success 0 when
// there is no such operation);
// mode 0 gives the next record (success 0 at the end of the records);
// mode 21 rewinds. Records of all operations follow one another in order.
QV_API void nci_manager(int32_t op_id, int16_t mode, nci_bin* record, int32_t* position, char* success);
// Request 5 fills `record` with the tool of the slot written at its slot
// field and sets `found` to 1; an empty slot sets it to 0.
QV_API void tool_manager(tp_tool* record, int16_t request, db_list_ent_type** entry, char* found);
