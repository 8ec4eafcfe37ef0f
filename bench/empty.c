/* What starting the library is compared with. */
int main(void) { return 0; }
