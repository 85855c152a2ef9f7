#include "platform/automation/object.h"

#include "platform/automation/createobject.h"

namespace automation {

Object::Object(const Variant &value) : m_ref(value.toObject()) {}

Object Object::create(const QString &classIdOrProgId)
{
    return Object(createObject(classIdOrProgId));
}

Object Object::create(const QUuid &classId)
{
    return Object(createObject(classId));
}

Dispatch &Object::dispatch() const
{
    if (!m_ref)
        throw Error::objectVariableNotSet();
    return *m_ref;
}

Variant Object::call(QAnyStringView name, std::initializer_list<Argument> args) const
{
    return dispatch().call(name, args);
}

Variant Object::get(QAnyStringView name, std::initializer_list<Argument> args) const
{
    return dispatch().get(name, args);
}

void Object::let(QAnyStringView name, const Variant &value) const
{
    dispatch().let(name, value);
}

void Object::let(QAnyStringView name, std::initializer_list<Argument> args, const Variant &value) const
{
    dispatch().let(name, args, value);
}

void Object::set(QAnyStringView name, const Variant &value) const
{
    dispatch().set(name, value);
}

} // namespace automation
