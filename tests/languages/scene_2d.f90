! The scene of scene_2d.c through the Fortran interface.
subroutine draw_scene() bind(c, name='drawSceneFromFortran')
  implicit none
  ! Constants lie in read-only memory, so a routine that writes to an input crashes the test.
  real, parameter :: x(6) = [21, 47, 68, 59, 93, 84], y(6) = [33, 72, 41, 18, 27, 66]
  real, parameter :: dx(5) = [7, 4, -2, 8, 6], dy(5) = [3, -9, 11, 5, -1]

  call lines
  call arcs
  call curves
  call fills
  call text
  call captured
  call transformed

contains

  subroutine lines
    integer :: colour

    call rgbdef(11, 0.1, 0.5, 0.9)
    call hlsdef(12, 40., 0.3, 0.8)
    call hsvdef(13, 200., 0.6, 0.7)
    call ciedef(14, 0.4, 0.3, 0.2)
    call trucol(0.9, 0.4, 0.1, colour)
    call lincol(colour)
    call linwid(1.3)
    call linend(1)
    call movto2(12., 14.)
    call linto2(31., 19.)
    call movby2(3., 5.)
    call linby2(17., -4.)
    call brkdef(17, 2, 9., 4., 1.5)
    call lindef(5, 1, 17, 6, 0.7, 3, 2)
    call linsel(5)
    call polto2(x, y, 6)
    call polby2(dx, dy, 5)
    call broken(0)
    call linwid(0.2)
    call plsto2(2, [2, 4], x, y)
  end subroutine

  subroutine arcs
    call movto2(90., 80.)
    call arcto2(75., 70., 61., 97., 1)
    call arcby2(9., -6., 21., 4., 0)
    call ircto2(71., 64., 99., 52., 1)
    call arcswi(0)
    call arctol(0.7)
    call arcby2(-8., 3., -13., 11., 1)
    call ircby2(5., 7., 12., -2., 0)
    call dot(2.5)
    call marker(6)
    call symto2(x, y, 6, 2)
    call symby2(dx, dy, 5, 7)
  end subroutine

  subroutine curves
    real :: cx(5), cy(5)
    integer :: n

    cx = [15, 38, 77, 96, 0]
    cy = [22, 81, 63, 29, 0]
    n = 4
    call arcinc(4)
    call splten(0.6)
    call curset(0.3, 0.8, -0.5, 0.9, 11., 26., 73., 88.)
    call akito2(x, y, 6, 1, -1)
    call akiby2(dx, dy, 5, -1, 1)
    call splto2(x, y, 6, -1, 0)
    call splby2(dx, dy, 5, 0, 1)
    call curto2(x, y, 6, 1, 0)
    call curby2(dx, dy, 5, 0, -1)
    call bezel2(cx, cy, n)
    call bezto2(cx, cy, n)
    call bezre2(cx, cy, n)
    call bezto2(cx, cy, n)
    call bezby2(dx, dy, 5)
  end subroutine

  subroutine fills
    call hatdef(20, 3.5, 25., 1.2, 0.4, 70., 1)
    call movto2(16., 13.)
    call pofto2(20, 5, 0, x, y, 6)
    call pofby2(3, 2, 0, dx, dy, 5)
    call psfto2(4, 5, 0, 2, [3, 3], x, y)
    call rtfill(2, 7, 23., 31., 58., 49.)
    call rfill(0, 4, 104., 117., 151., 139.)
  end subroutine

  subroutine text
    call chasiz(2.6, 3.9)
    call chaang(12.)
    call italic(8.)
    call movto2(33., 57.)
    call chastr('Load ')
    call chaint(-472, 6)
    call chafix(3.14159, 7, 3)
    call chaexp(6280.5, 11, 2)
    call chaflo(-0.0123, 10)
    call sofcha
    call chaexi(0.5, 0.7, 0.6, 0.3)
    call chabeg(28., 83.)
    call chastr('m*E2')
    call chanxt
    call chafit('span', 19., 24., 67., 39., 2)
    call chato2(x, y, 6, 'along')
  end subroutine

  subroutine captured
    real :: built(6)

    call polbuf(5000)
    call polidn(8)
    call polbeg
    call movto2(30., 40.)
    call linto2(70., 45.)
    call linto2(55., 80.)
    call polend
    call polidn(3)
    call polbeg
    call movto2(62., 22.)
    call linto2(91., 35.)
    call linto2(77., 58.)
    call polend
    call polsel([8, 3], 2)
    call filswi(1)
    call vfill(6, 4, 1)
    call filswi(0)
    call polbnd(2)
    call polwin([3], 1)
    call polto2(x, y, 6)
    call polwin([8], 1)
    call polmas([3], 1)
    call polby2(dx, dy, 5)
    call masswi(0)
    call window(0)

    call widsca(1.6)
    call widswi(2)
    call linsav(9)
    call dashed(1, 6., 2.5, 0.)
    call brkswi(3)
    call movto2(17., 26.)
    call linto2(88., 61.)
    call linsel(9)

    call trabeg
    call trase2([1.05, 0.1, -0.15, 0.95, 2., -4.])
    call bldtm2(11., 13., 5., -3., 21., 1.4, 0.6, built)
    call tramu2(built)
    call arcto2(60., 50., 71., 44., 1)
    call traend

    call mixcha
    call chapnt(11.)
    call stresc('#')
    call chaund(1)
    call chajus(0)
    call chails(1.7)
    call chanul(2)
    call movto2(41., 36.)
    call chastr('10#E3#A ok')
    call ascii([72, 105, 33], 3)
    call chaasc(64)
    call strcen('Q')
    call chahar(3, 1)
    call chaby2(dx, dy, 5, 'byway')
  end subroutine

  subroutine transformed
    call setvp2(-5., 130., -8., 125., 6., 190., 9., 170.)
    call windo2(14., 101., 17., 79.)
    call mask2(44., 62., 36., 55.)
    call shift2(4., -6.)
    call rotat2(9.)
    call scale2(1.2, 0.8)
    call shear2(2, 0.15)
    call tramu2([0.9, -0.1, 0.2, 1.1, 3., 7.])
    call polto2(x, y, 6)
    call arcto2(75., 70., 61., 97., 0)
    call pofto2(0, 5, 1, x, y, 6)
  end subroutine
end subroutine
