// Entry point of the program zirbo.
#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("zirbo 3.70.01 (16.01.2026)\n");
    std::printf("Das Hauptfenster ist in diesem Stand noch nicht vorhanden; "
                "siehe README.md.\n");
    (void)argc;
    (void)argv;
    return 0;
}
