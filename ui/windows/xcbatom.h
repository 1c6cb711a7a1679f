#pragma once

#include <QGuiApplication>

// Qt's own xcb support as well as xcb's headers.
#if VANTORI_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>

namespace vantori {

// The X atom called `name`, made if the server has none yet; XCB_ATOM_NONE
// when the server does not answer.
inline xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, qstrlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply); // NOLINT(cppcoreguidelines-no-malloc): xcb's replies are malloc'd
    return atom;
}

} // namespace vantori
#endif
