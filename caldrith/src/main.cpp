#include <cstdio>
#include <sys/stat.h>

// Until the shell lands: only the check of the run folder.
int main(int, char**) {
    struct stat st;
    if (stat("data", &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "caldrith: no data/ folder here: start the game from its run folder "
                             "(build/run/caldrith)\n");
        return 1;
    }
    return 0;
}
