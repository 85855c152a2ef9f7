#pragma once

#include "services/quarry/core/listprotocol.h"
#include "services/quarry/core/quiet.h"

namespace quarry {

// A catalogue list that several holders on one thread may share: each calls
// Create and Destroy once, the list loads once (Derived's Load skips a
// loaded list and sets m_loaded), and only the Destroy that matches the
// first Create empties it.
template <typename Derived, typename Item>
class SharedList : public ListProtocol<Derived, Item>
{
public:
    void Create()
    {
        quietly([&] {
            // The first holder starts an empty list; the others share it.
            if (m_users < 1) {
                this->m_items.Create();
                m_users = 0;
            }
            ++m_users;
        });
    }
    void Destroy()
    {
        quietly([&] {
            if (m_users < 2) {
                m_loaded = false;
                m_users = 1;
                this->destroySteps();
            }
            --m_users;
        });
    }

    // For the service's tests: how many holders share the list.
    qint32 users() const { return m_users; }
    bool loaded() const { return m_loaded; }

protected:
    bool m_loaded = false;

private:
    qint32 m_users = 0;
};

} // namespace quarry
