program damped_spring
  implicit none
  integer, parameter :: n = 200
  real :: t(n), y(n)
  integer :: i

  t = [(0.8 * i, i = 1, n)]
  y = 35 * exp(-t / 60) * cos(t / 4)

  call vexo
  call png
  call devfil("damped_spring.png", 0)
  call devpap(200.0, 100.0, 0)      ! millimetres

  call chafnt(3)
  call chasiz(6.0, 6.0)
  call movto2(90.0, 80.0)
  call chastr("y = e*E-t/60*A cos t/4")

  call shift2(20.0, 50.0)
  call movto2(165.0, 0.0)           ! the axes
  call linto2(0.0, 0.0)
  call linto2(0.0, 40.0)
  call lincol(2)
  call linwid(0.7)
  call movto2(0.0, 35.0)
  call polto2(t, y, n)
  call vexend
end program damped_spring
