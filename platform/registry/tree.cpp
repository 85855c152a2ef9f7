#include "platform/registry/tree.h"

#include "platform/registry/error.h"
#include "platform/registry/keypath.h"

#include <algorithm>
#include <utility>

namespace registry {

namespace {

template <typename Children>
auto lowerBound(Children &children, const QString &folded)
{
    return std::lower_bound(children.begin(), children.end(), folded,
                            [](const Tree::Node &n, const QString &f) { return n.folded < f; });
}

} // namespace

QString Tree::fold(const QString &name)
{
    // Names are nearly always ASCII, and often already lower case: those
    // take no table lookups, and no copy at all when nothing changes.
    qsizetype i = 0;
    for (; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (u >= 0x80)
            return name.toCaseFolded();
        if (u >= u'A' && u <= u'Z')
            break;
    }
    if (i == name.size())
        return name;
    QString folded = name;
    char16_t *data = reinterpret_cast<char16_t *>(folded.data());
    for (; i < folded.size(); ++i) {
        const char16_t u = data[i];
        if (u >= 0x80)
            return name.toCaseFolded();
        if (u >= u'A' && u <= u'Z')
            data[i] = char16_t(u + (u'a' - u'A'));
    }
    return folded;
}

const Tree::Node *Tree::Node::child(const QString &folded) const
{
    const auto it = lowerBound(children, folded);
    return it != children.end() && it->folded == folded ? &*it : nullptr;
}

Tree::Node *Tree::Node::child(const QString &folded)
{
    const auto it = lowerBound(children, folded);
    return it != children.end() && it->folded == folded ? &*it : nullptr;
}

Tree::Node &Tree::Node::ensureChild(const QString &name, bool *created)
{
    QString folded = fold(name);
    // Files are written in name order, so reading one appends at the end.
    auto it = !children.empty() && children.back().folded < folded ? children.end() : lowerBound(children, folded);
    if (it != children.end() && it->folded == folded) {
        if (created)
            *created = false;
        return *it;
    }
    if (created)
        *created = true;
    Node node;
    node.name = name;
    node.folded = std::move(folded);
    return *children.insert(it, std::move(node));
}

const Tree::NamedValue *Tree::Node::value(const QString &folded) const
{
    for (const NamedValue &v : values) {
        if (v.folded == folded)
            return &v;
    }
    return nullptr;
}

bool Tree::Node::setValue(const QString &name, const Value &newValue)
{
    const QString folded = fold(name);
    for (NamedValue &v : values) {
        if (v.folded == folded) {
            if (v.value == newValue)
                return false;
            v.value = newValue;
            return true;
        }
    }
    values.push_back({name, folded, newValue});
    return true;
}

const Tree::Node &Tree::root(Hive hive) const
{
    return hive == Hive::CurrentUser ? m_currentUser : m_localMachine;
}

Tree::Node &Tree::mutableRoot(Hive hive)
{
    return hive == Hive::CurrentUser ? m_currentUser : m_localMachine;
}

const Tree::Node *Tree::find(const KeyPath &path) const
{
    const Node *node = &root(path.storedHive());
    for (const QString &name : path.storedNames()) {
        node = node->child(fold(name));
        if (!node)
            return nullptr;
    }
    return node;
}

Tree::Node *Tree::findMutable(const KeyPath &path)
{
    return const_cast<Node *>(std::as_const(*this).find(path));
}

Tree::Node &Tree::ensure(const KeyPath &path)
{
    Node *node = &mutableRoot(path.storedHive());
    for (const QString &name : path.storedNames()) {
        bool created = false;
        node = &node->ensureChild(name, &created);
        if (created)
            m_modified = true;
    }
    return *node;
}

bool Tree::keyExists(Hive hive, const QString &path) const
{
    const KeyPath key(hive, path);
    return key.isHiveRoot() || find(key);
}

void Tree::createKey(Hive hive, const QString &path)
{
    ensure(KeyPath(hive, path));
}

std::optional<Value> Tree::readValue(Hive hive, const QString &path, const QString &name) const
{
    const Node *node = find(KeyPath(hive, path));
    const NamedValue *v = node ? node->value(fold(name)) : nullptr;
    if (!v)
        return std::nullopt;
    return v->value;
}

void Tree::writeValue(Hive hive, const QString &path, const QString &name, const Value &value)
{
    if (ensure(KeyPath(hive, path)).setValue(name, value))
        m_modified = true;
}

bool Tree::deleteValue(Hive hive, const QString &path, const QString &name)
{
    const KeyPath key(hive, path);
    Node *found = findMutable(key);
    if (!found)
        return false;
    Node &node = *found;
    const QString folded = fold(name);
    const auto it = std::find_if(node.values.begin(), node.values.end(),
                                 [&](const NamedValue &v) { return v.folded == folded; });
    if (it == node.values.end())
        return false;
    node.values.erase(it);
    m_modified = true;
    return true;
}

bool Tree::deleteKey(Hive hive, const QString &path)
{
    const KeyPath key(hive, path);
    if (key.isHiveRoot()) {
        throw Error(Error::Kind::InvalidName,
                    QStringLiteral("The registry key %1 is the root of a hive and cannot be deleted").arg(key.text()));
    }
    Node *parent = &mutableRoot(key.storedHive());
    const QStringList &names = key.storedNames();
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        parent = parent->child(fold(names[i]));
        if (!parent)
            return false;
    }
    const QString folded = fold(names.last());
    const auto it = lowerBound(parent->children, folded);
    if (it == parent->children.end() || it->folded != folded)
        return false;
    parent->children.erase(it);
    m_modified = true;
    return true;
}

QStringList Tree::subKeys(Hive hive, const QString &path) const
{
    QStringList names;
    if (const Node *node = find(KeyPath(hive, path))) {
        names.reserve(qsizetype(node->children.size()));
        for (const Node &child : node->children)
            names.append(child.name);
    }
    return names;
}

QStringList Tree::valueNames(Hive hive, const QString &path) const
{
    QStringList names;
    if (const Node *node = find(KeyPath(hive, path))) {
        names.reserve(qsizetype(node->values.size()));
        for (const NamedValue &v : node->values)
            names.append(v.name);
    }
    return names;
}

} // namespace registry
