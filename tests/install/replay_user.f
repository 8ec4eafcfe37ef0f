C     A user's program in fixed-form FORTRAN 77. It makes the work array with BUFLIM, fills a
C     polygon from the polygon workspace into a saved drawing, and replays the drawing onto a PNG.
      PROGRAM REPLAY
      INTEGER IUNIT, ISTAT
      REAL X(3), Y(3)
      DATA X /60.0, 20.0, 20.0/
      DATA Y /20.0, 60.0, 20.0/
      CALL VEXO
      CALL BUFLIM(1, 20000)
      CALL SAVDRA
      CALL DEVFIL('part.sav', 0)
      CALL POLBUF(4000)
      CALL POLIDN(1)
      CALL POLBEG
      CALL MOVTO2(60.0, 60.0)
      CALL POLTO2(X, Y, 3)
      CALL POLEND
      CALL LINCOL(2)
      CALL VFILL(0, 0, 0)
      CALL DEVEND
      CALL PNG
      CALL DEVFIL('part.png', 0)
      CALL FILOPN('part.sav', 1, IUNIT)
      IF (IUNIT .EQ. 0) STOP 2
      CALL GETDRA(IUNIT, -1, 0, 0)
      CALL GETEND
      CALL FILCLS(IUNIT, ISTAT)
      CALL VEXEND
      END
