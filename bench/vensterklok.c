/* Starts a program and times how long it takes until a window of it is on
 * the screen: mapped (viewable), and painted (a pixel near its top left
 * corner is no longer the black of an empty Xvfb screen started with -br).
 *
 *   vensterklok [-w MIN_WIDTH] [-t TIMEOUT_MS] [-k] [-s SCREEN_FILE] -- program [args...]
 *
 * Prints "pid P", "mapped MS" and "painted MS" (milliseconds since the fork),
 * one per line. The program keeps running unless -k is given. Windows are
 * matched by _NET_WM_PID, so helper windows that are never shown and windows
 * of other programs do not count. Waits for X events and reads the clock as
 * each arrives: the map of a window (or of the frame the window manager put
 * it in) on the root's substructure, then the window's first damage.
 *
 * -s checks the clock against the screen itself: SCREEN_FILE is the
 * framebuffer Xvfb keeps with -fbdir (an XWD image), read every 0.1 ms
 * while the events are awaited, and "screen MS" is when a pixel of it first
 * changed (away from the pointer, whose shape a new window may change). */
#define _GNU_SOURCE /* ppoll */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static double nu_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static Atom pid_atom;

static long venster_pid(Display* d, Window w)
{
    Atom type;
    int format;
    unsigned long n, rest;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(d, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &rest, &data) == Success) {
        if (data && n == 1 && format == 32)
            pid = (long)*(unsigned long*)data;
        if (data)
            XFree(data);
    }
    return pid;
}

/* The windows of the program that the events have named so far, each with a
 * damage object from the moment it was seen, so that no paint of it goes
 * unseen. Only the windows the events name are asked about: walking the
 * whole tree takes hundreds of round trips, and while the window manager
 * takes the new window in they are slow enough to put the clock behind a
 * window that paints at once. */
enum { MAX_VENSTERS = 32 };
static Window vensters[MAX_VENSTERS];
static int aantal_vensters;

static void misschien_van_programma(Display* d, Window w, long pid)
{
    for (int i = 0; i < aantal_vensters; ++i)
        if (vensters[i] == w)
            return;
    if (aantal_vensters == MAX_VENSTERS || venster_pid(d, w) != pid)
        return;
    vensters[aantal_vensters++] = w;
    XDamageCreate(d, w, XDamageReportNonEmpty);
}

/* The first window of the program that is viewable and at least min_width
 * wide, or 0. */
static Window zichtbaar(Display* d, int min_width)
{
    for (int i = 0; i < aantal_vensters; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, vensters[i], &a) && a.map_state == IsViewable && a.width >= min_width)
            return vensters[i];
    }
    return 0;
}

static int geverfd(Display* d, Window w)
{
    XImage* beeld = XGetImage(d, w, 2, 2, 1, 1, AllPlanes, ZPixmap);
    if (!beeld)
        return 0;
    const unsigned long pixel = XGetPixel(beeld, 0, 0);
    XDestroyImage(beeld);
    return (pixel & 0xFFFFFF) != 0;
}

/* The framebuffer file of Xvfb, its pixels as they were before the fork,
 * and the box around the pointer that is left out. */
static const uint32_t* scherm;
static uint32_t* scherm_was;
static size_t scherm_breedte, scherm_pixels;
static long wijzer_x, wijzer_y;

static int open_scherm(Display* d, const char* pad)
{
    const int fd = open(pad, O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_size < 100)
        return 0;
    const unsigned char* m = mmap(NULL, (size_t)st.st_size, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (m == MAP_FAILED)
        return 0;
    /* The XWD header's fields are big-endian 32-bit words: its size, the
     * bits per pixel at word 11, the bytes per row at 12, the colour count
     * at 19; the colours (12 bytes each) come before the pixels. */
    uint32_t veld[20];
    memcpy(veld, m, sizeof veld);
    const size_t kop = ntohl(veld[0]) + (size_t)ntohl(veld[19]) * 12;
    if (ntohl(veld[11]) != 32 || kop >= (size_t)st.st_size)
        return 0;
    scherm = (const uint32_t*)(m + kop);
    scherm_breedte = ntohl(veld[12]) / 4;
    scherm_pixels = ((size_t)st.st_size - kop) / 4;
    scherm_was = malloc(scherm_pixels * 4);
    if (!scherm_was)
        return 0;
    memcpy(scherm_was, scherm, scherm_pixels * 4);
    Window r, c;
    int x, y, wx, wy;
    unsigned int mask;
    XQueryPointer(d, DefaultRootWindow(d), &r, &c, &x, &y, &wx, &wy, &mask);
    wijzer_x = x;
    wijzer_y = y;
    return 1;
}

/* When the screen's pixels first changed, in ms since `start`; -1 while
 * they have not, or when there is no screen to look at. */
static double op_scherm = -1;

static void kijk_naar_scherm(double start)
{
    if (!scherm || op_scherm >= 0)
        return;
    for (size_t i = 0; i < scherm_pixels; ++i) {
        if (scherm[i] == scherm_was[i])
            continue;
        const long x = (long)(i % scherm_breedte), y = (long)(i / scherm_breedte);
        if (labs(x - wijzer_x) > 40 || labs(y - wijzer_y) > 40) {
            op_scherm = nu_ms() - start;
            return;
        }
    }
}

static int negeer_fouten(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e;
    return 0; /* windows come and go while we look */
}

int main(int argc, char** argv)
{
    int min_width = 1, timeout_ms = 20000, kill_after = 0, i = 1;
    const char* scherm_pad = NULL;
    for (; i < argc; ++i) {
        if (!strcmp(argv[i], "-w") && i + 1 < argc)
            min_width = atoi(argv[++i]);
        else if (!strcmp(argv[i], "-t") && i + 1 < argc)
            timeout_ms = atoi(argv[++i]);
        else if (!strcmp(argv[i], "-k"))
            kill_after = 1;
        else if (!strcmp(argv[i], "-s") && i + 1 < argc)
            scherm_pad = argv[++i];
        else if (!strcmp(argv[i], "--")) {
            ++i;
            break;
        } else
            break;
    }
    if (i >= argc) {
        fprintf(stderr,
                "usage: vensterklok [-w MIN_WIDTH] [-t TIMEOUT_MS] [-k] [-s SCREEN_FILE] -- program [args...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "vensterklok: no display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(d, &damage_event, &damage_error)) {
        fprintf(stderr, "vensterklok: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(negeer_fouten);
    pid_atom = XInternAtom(d, "_NET_WM_PID", False);
    const Window root = DefaultRootWindow(d);
    /* Before the fork, so that no window of the program comes unseen. */
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    if (scherm_pad && !open_scherm(d, scherm_pad)) {
        fprintf(stderr, "vensterklok: %s is no framebuffer of Xvfb\n", scherm_pad);
        return 2;
    }

    const double start = nu_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }
    printf("pid %ld\n", (long)pid);
    fflush(stdout);

    Window w = 0;
    double painted = -1;
    struct pollfd x = {ConnectionNumber(d), POLLIN, 0};
    for (;;) {
        const double over = timeout_ms - (nu_ms() - start);
        if (over <= 0)
            break;
        kijk_naar_scherm(start);
        if (!XPending(d)) {
            if (scherm && op_scherm < 0) {
                const struct timespec tik = {0, 100000};
                ppoll(&x, 1, &tik, NULL);
            } else
                poll(&x, 1, (int)over + 1);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        const double nu = nu_ms() - start;
        if (w) {
            if (e.type == damage_event + XDamageNotify && ((XDamageNotifyEvent*)&e)->drawable == w) {
                XDamageSubtract(d, ((XDamageNotifyEvent*)&e)->damage, None, None);
                if (geverfd(d, w)) {
                    painted = nu;
                    break;
                }
            }
            continue;
        }
        if (e.type == CreateNotify)
            /* A frame's children: its client is mapped inside it. */
            XSelectInput(d, e.xcreatewindow.window, SubstructureNotifyMask);
        else if (e.type == MapNotify)
            misschien_van_programma(d, e.xmap.window, pid);
        else if (e.type == ReparentNotify)
            misschien_van_programma(d, e.xreparent.window, pid);
        /* A window becomes viewable when the last of its ancestors is
         * mapped, or wide enough when it is resized; a paint of it can come
         * before the event that says so has been read. */
        if (e.type != MapNotify && e.type != ConfigureNotify && e.type != damage_event + XDamageNotify)
            continue;
        w = zichtbaar(d, min_width);
        if (!w)
            continue;
        printf("mapped %.1f\n", nu);
        fflush(stdout);
        /* Painted already: a damage says when, else the paint came while
         * the events were read. */
        if (geverfd(d, w)) {
            painted = e.type == damage_event + XDamageNotify ? nu : nu_ms() - start;
            break;
        }
    }
    if (painted >= 0) {
        kijk_naar_scherm(start);
        printf("painted %.1f\n", painted);
        if (op_scherm >= 0)
            printf("screen %.1f\n", op_scherm);
        fflush(stdout);
    }
    if (kill_after)
        kill(pid, SIGTERM);
    XCloseDisplay(d);
    return painted >= 0 ? 0 : 1;
}
